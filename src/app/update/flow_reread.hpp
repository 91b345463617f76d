#pragma once

// A flow file changed outside: the flows of that ID become what its files hold.

#include <filesystem>
#include <string>

namespace varnolith {

struct App;

// Every flow listed under the ID is replaced by those its files in the channel folders hold,
// as opening reads them: a file that does not read is skipped, a flow without a channel takes
// its folder's, and the list is sorted as opening sorts it.
void flow_changed(App& app, const std::filesystem::path& data_folder, const std::string& id);

}  // namespace varnolith
