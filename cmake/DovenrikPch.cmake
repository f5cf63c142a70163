# Precompiled headers: one per distinct set of compile flags, built once and reused by the
# targets that share those flags.

# AUTOMOC gives every target a mocs_compilation.cpp. For the program, the tests and the
# benchmarks it is empty: their few moc'ed classes are included by the source that has them.
# An empty file compiled against a precompiled header still costs seconds; alone, nothing.
function(dovenrik_moc_without_pch target)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_property(SOURCE ${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Gives `target` the precompiled header of `from`, whose compile flags it must share.
function(dovenrik_reuse_pch target from)
    target_precompile_headers(${target} REUSE_FROM ${from})
    dovenrik_moc_without_pch(${target})
endfunction()
