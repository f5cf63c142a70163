# Compiles a target's sources in batches ("unity build"): every source of a batch is included
# into one generated file, so the headers, template instantiations and inline code they share
# are compiled once per batch instead of once per file.
#
# A batch holds sources of one folder only (an area, an area's views or an area's tests), at most
# DOVENRIK_FOLDER_BATCH_SIZE of them (the SIZE given), spread evenly. Adding a file therefore
# reshuffles only its own folder's batches, and two files can only meet if they live side by side.
#
# Files of one batch share one translation unit: helpers in an anonymous namespace must not
# have the same name as one in a neighbouring file of the same folder. A file that must stay
# alone is listed in `alone`.
#
# Each batch loads its precompiled header and instantiates the same Qt and test-framework
# templates again: a whole folder in one batch cost about half of what four batches of eight did
# (CPU time), and rebuilding it after a change to one of its files cost little more than
# rebuilding one batch of eight. The default therefore holds every folder in one batch.
set(DOVENRIK_FOLDER_BATCH_SIZE 64 CACHE STRING "Most sources of one folder compiled together")

function(dovenrik_compile_in_batches target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SIZE" "ALONE")
    if(NOT arg_SIZE)
        set(arg_SIZE ${DOVENRIK_FOLDER_BATCH_SIZE})
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(folders)
    foreach(file IN LISTS sources)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${source_dir})
        # Generated sources (resources, moc) stay out: a build folder may sit inside the source
        # tree, and two resource files in one batch define the same names.
        if(NOT file MATCHES "\\.cpp$" OR NOT file MATCHES "^${CMAKE_SOURCE_DIR}/" OR file MATCHES "^${CMAKE_BINARY_DIR}/")
            continue()
        endif()
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
        if(relative IN_LIST arg_ALONE)
            continue()
        endif()
        cmake_path(GET relative PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        list(APPEND folders ${key})
        list(APPEND files_${key} ${file})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(key IN LISTS folders)
        list(LENGTH files_${key} count)
        math(EXPR batches "(${count} + ${arg_SIZE} - 1) / ${arg_SIZE}")
        set(index 0)
        foreach(file IN LISTS files_${key})
            math(EXPR batch "${index} * ${batches} / ${count}")
            set_property(SOURCE ${file} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${key}_${batch})
            math(EXPR index "${index} + 1")
        endforeach()
    endforeach()
    # GCC warns about classes in an included file that use that file's anonymous namespace
    # (coroutine frames and test fixtures among them); in a batch every source is an
    # included file, so the warning says nothing about headers any more.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
