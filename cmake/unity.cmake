# Compiles a target's files in units of at most eight files of one folder: a unit then holds
# files that belong together, and a change recompiles only its own folder's unit. Files marked
# SKIP_UNITY_BUILD_INCLUSION still compile alone.
function(varnolith_unity_by_folder target)
    if(NOT VARNOLITH_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        get_filename_component(folder "${source}" DIRECTORY)
        string(MAKE_C_IDENTIFIER "folder_${folder}" key)
        if(NOT DEFINED count_${key})
            set(count_${key} 0)
        endif()
        math(EXPR unit "${count_${key}} / 8")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
            PROPERTIES UNITY_GROUP "${key}_${unit}")
    endforeach()
endfunction()
