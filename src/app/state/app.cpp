#include "app/state/app.hpp"

#include "app/state/capture_session.hpp"

namespace varnolith {

// Defined here, where `CaptureSession` is complete.
App::App() = default;
App::~App() = default;
App::App(App&&) noexcept = default;
App& App::operator=(App&&) noexcept = default;

App initial_app() { return App{}; }

}  // namespace varnolith
