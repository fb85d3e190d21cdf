#pragma once
// A window built the first time it is asked for. Building every window at
// start-up costs time and memory for windows most runs never open; each one
// reads the main window's state when it is shown, so building it late shows
// the same.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

template <class Window>
class LazyWindow {
public:
    using Create = std::function<Window*()>;
    using Destroy = void (*)(Window*);

    LazyWindow() = default;
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    // `destroy` deletes what `create` made; a function pointer, so that code
    // seeing only a declaration of Window can still hold and open it.
    void setFactory(Create create, Destroy destroy)
    {
        create_ = std::move(create);
        window_ = std::unique_ptr<Window, Deleter>(nullptr, Deleter{destroy});
    }

    // The window, built now if it does not exist yet.
    Window* get()
    {
        if (!window_ && create_) {
            window_.reset(create_());
            for (const auto& created : whenCreated_)
                created(window_.get());
        }
        return window_.get();
    }

    // Runs `created` on the window once it is built (at once when it is).
    void whenCreated(std::function<void(Window*)> created)
    {
        if (window_)
            created(window_.get());
        whenCreated_.push_back(std::move(created));
    }
    Window* operator->() { return get(); }
    // Null until someone opened it.
    Window* existing() const { return window_.get(); }

private:
    struct Deleter {
        Destroy destroy = nullptr;
        void operator()(Window* window) const
        {
            if (destroy)
                destroy(window);
        }
    };
    Create create_;
    std::vector<std::function<void(Window*)>> whenCreated_;
    std::unique_ptr<Window, Deleter> window_;
};

// The main window's view of a lazily built window it does not own.
template <class Window>
class WindowSlot {
public:
    WindowSlot() = default;
    explicit WindowSlot(LazyWindow<Window>& window)
        : window_(&window)
    {
    }

    Window* get() const { return window_ ? window_->get() : nullptr; }
    Window* operator->() const { return get(); }
    operator Window*() const { return get(); }
    Window* existing() const { return window_ ? window_->existing() : nullptr; }

private:
    LazyWindow<Window>* window_ = nullptr;
};

} // namespace velmora
