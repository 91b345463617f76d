# Compiles a text file of the repository into the program: `varnolith_embed_text(OUT SYMBOL FILE)`
# writes OUT, a source file defining `std::string_view varnolith::embedded::SYMBOL` with FILE's
# bytes. Editing FILE re-runs the configuration, and OUT is only rewritten when it changes.
function(varnolith_embed_text out symbol source)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
           bytes "${bytes}")
    file(CONFIGURE OUTPUT ${out} CONTENT "// Generated from ${source}; do not edit.
#include <string_view>

namespace varnolith::embedded {
namespace {
const unsigned char ${symbol}_bytes[] = {
${bytes}0x00};
}  // namespace
extern const std::string_view ${symbol}(reinterpret_cast<const char*>(${symbol}_bytes),
                                         sizeof ${symbol}_bytes - 1);
}  // namespace varnolith::embedded
" @ONLY)
endfunction()
