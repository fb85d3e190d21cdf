#pragma once
// The birth-date field of the profile editor.
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace velmora {

// A birth date typed as a person writes it: dd.mm.yyyy, with or without
// the dots, or picked from a drop-down calendar. A click or Tab into the
// field selects it, so typing replaces the whole date. A text that is no
// date is kept as typed and marked, never replaced by another date.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    // The date the text stands for; invalid when it stands for none.
    QDate date() const;
    void setDate(const QDate& date);
    // A stored text shown as it is, marked when it is not a date.
    void setStoredText(const QString& text);
    bool showsError() const { return error_; }

    // "15.03.1985", "1.3.1985" or "15031985"; an invalid date otherwise.
    static QDate parse(const QString& text);

    // Opens the drop-down calendar (also Alt+Down and F4).
    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void markError(bool error);
    void tidy();

    bool error_ = false;
    bool selectOnRelease_ = false;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace velmora
