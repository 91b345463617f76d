#include "app/state/app.hpp"

#include "storage/terminals_store.hpp"

#include "app/state/capture_session.hpp"

namespace varnolith {

// Defined here, where `CaptureSession` is complete.
App::App() = default;
// Terminals end with their sessions; their saved lists are emptied so the next run does not
// show terminals that no longer run.
App::~App() {
    terminal_sessions.clear();
    clear_saved_terminal_lists(projects);
}
App::App(App&&) noexcept = default;
App& App::operator=(App&&) noexcept = default;

App initial_app() { return App{}; }

}  // namespace varnolith
