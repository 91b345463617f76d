#include "app/state/app.hpp"
#include "app/view/app_view.hpp"
#include "gallery.hpp"

namespace varnolith::gallery {

Entries shell_entries() {
    return {
        {"welcome-none", {1200, 800}, [] { return app_view(App{}); }},
    };
}

}  // namespace varnolith::gallery
