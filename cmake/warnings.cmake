add_library(varnolith_warnings INTERFACE)
# -Wshadow also sees the names files of one unity unit share; the conversion warnings keep each
# narrowing and change of sign written out where it happens.
target_compile_options(varnolith_warnings INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
                                                    -Woverloaded-virtual -Wconversion -Wsign-conversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports std::variant and std::optional members as maybe-uninitialized at -O2 where
    # they are not; the warning gives only false alarms here.
    target_compile_options(varnolith_warnings INTERFACE -Wno-maybe-uninitialized)
endif()
if(VARNOLITH_WERROR)
    target_compile_options(varnolith_warnings INTERFACE -Werror)
endif()
