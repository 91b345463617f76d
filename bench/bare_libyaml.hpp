#pragma once

// The baseline the readers are measured against: libyaml's event parse of a text, nothing else.

#include <yaml.h>

#include <string_view>

namespace varnolith::bench {

// Parses every event of `text`; false when libyaml fails.
inline bool parse_with_bare_libyaml(std::string_view text) {
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
    yaml_event_t event;
    bool ok = true;
    for (bool done = false; !done;) {
        if (!yaml_parser_parse(&parser, &event)) {
            ok = false;
            break;
        }
        done = event.type == YAML_STREAM_END_EVENT;
        yaml_event_delete(&event);
    }
    yaml_parser_delete(&parser);
    return ok;
}

}  // namespace varnolith::bench
