/*
 * Defines how a flow and its surrounding document are read. Each of the two types has one static
 * reader with a table of keys, and the `deserialize_*` functions pass their node to it and return
 * the record or the error.
 */
#include "models/work_items/flow.hpp"

namespace varnolith {

// `archived` and `archived_at` are read separately. With `archived: true` and no time, the flow
// reads as archived with `archived_at` unset, so code must not take the time for granted. `order`
// is 0 when absent, so several flows in a channel may share it.
const yaml::RecordReader<Flow>& flow_record() {
    using R = Flow;
    static const yaml::RecordReader<R> reader("Flow",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::optional<&R::description>("description"),
                                                  yaml::required<&R::channel_id>("channel_id"),
                                                  yaml::defaulted<&R::order>("order"),
                                                  yaml::required<&R::created_at>("created_at"),
                                                  yaml::required<&R::updated_at>("updated_at"),
                                                  yaml::defaulted<&R::archived>("archived"),
                                                  yaml::optional<&R::archived_at>("archived_at"),
                                              });
    return reader;
}

// Just the `flow` key is needed; a document without `varnolith` still reads, with its metadata
// unset.
const yaml::RecordReader<FlowFile>& flow_file_record() {
    using R = FlowFile;
    static const yaml::RecordReader<R> reader("FlowFile",
                                              {
                                                  yaml::optional<&R::varnolith>("varnolith"),
                                                  yaml::required<&R::flow>("flow"),
                                              });
    return reader;
}

Result<Flow, yaml::ReadError> deserialize_flow(const yaml::Node& node) {
    return flow_record().read(node);
}

Result<FlowFile, yaml::ReadError> deserialize_flow_file(const yaml::Node& node) {
    return flow_file_record().read(node);
}

}  // namespace varnolith
