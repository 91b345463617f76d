# The headers nearly every view, update arm and test parses (the application state, the element
# toolkit, the standard library) are compiled once for each kind of target and reused by all of
# that kind. A target reusing one must be compiled with the same flags as its owner:
# -Winvalid-pch turns a mismatch into an error under VARNOLITH_WERROR instead of a silent miss.
option(VARNOLITH_PCH "Precompile the headers most files share" ON)

set(varnolith_shared_headers
    <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <string_view>
    <variant> <vector>
    ${PROJECT_SOURCE_DIR}/src/app/state/app.hpp
    ${PROJECT_SOURCE_DIR}/src/app/message/message.hpp
    ${PROJECT_SOURCE_DIR}/src/ui/element.hpp)

# Makes `owner`, an object library whose only work is the precompiled header of `headers`.
function(varnolith_pch_owner owner)
    if(NOT VARNOLITH_PCH)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    add_library(${owner} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_owner.cpp)
    target_link_libraries(${owner} PRIVATE varnolith_base varnolith_warnings ${arg_LINK})
    target_precompile_headers(${owner} PRIVATE ${arg_HEADERS})
    target_compile_options(${owner} PRIVATE -Winvalid-pch)
endfunction()

# Lets `target` reuse the precompiled header of `owner`.
function(varnolith_use_pch target owner)
    if(VARNOLITH_PCH)
        target_precompile_headers(${target} REUSE_FROM ${owner})
        target_compile_options(${target} PRIVATE -Winvalid-pch)
    endif()
endfunction()
