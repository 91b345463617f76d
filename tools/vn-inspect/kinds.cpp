#include "kinds.hpp"

namespace varnolith::inspect {

const std::vector<DocumentKind>& document_kinds() {
    // One row per document reader: {"issue", &read_kind<IssueFile, deserialize_issue_file>}.
    static const std::vector<DocumentKind> kinds = {};
    return kinds;
}

}  // namespace varnolith::inspect
