/* Asks the Wayland compositor for an activation token and prints it, as a
 * launcher does before it starts a program (xdg-activation-v1). */
#include "xdg-activation-v1-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

/* Set only by announced during the first roundtrip; it stays null when the compositor does not
   offer the activation global, and main then exits with code 3. */
static struct xdg_activation_v1* activation;
static char token[512];
/* Becomes 1 only in tokenDone and ends the dispatch loop in main. */
static int done;

static void announced(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version)
{
    (void)data;
    (void)version;
    /* Binds at version 1, whatever version the compositor announces. */
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

/* Removed globals are ignored, but the listener still needs an entry for this event. */
static void removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {announced, removed};

static void tokenDone(void* data, struct xdg_activation_token_v1* t, const char* value)
{
    (void)data;
    (void)t;
    /* A token longer than the buffer is cut to 511 bytes, and the result is always terminated. */
    snprintf(token, sizeof token, "%s", value);
    done = 1;
}

static const struct xdg_activation_token_v1_listener tokenListener = {tokenDone};

int main(int argc, char** argv)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "activation_token: no Wayland display\n");
        return 2;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (!activation) {
        fprintf(stderr, "activation_token: the compositor has no xdg_activation_v1\n");
        return 3;
    }
    struct xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &tokenListener, NULL);
    /* The optional first argument names the application the token is requested for. */
    if (argc > 1)
        xdg_activation_token_v1_set_app_id(request, argv[1]);
    xdg_activation_token_v1_commit(request);
    /* Dispatch blocks until the done event arrives; -1 means the connection failed, which leaves
       done at 0, so main returns 4. */
    while (!done && wl_display_dispatch(display) != -1) {
    }
    if (!done)
        return 4;
    printf("%s\n", token);
    wl_display_disconnect(display);
    return 0;
}
