# The installed path as the desktop entry's keys must spell it, for any prefix. Read at install
# time (the prefix is known only then), from the install rules' own code.

# A value of the string type: a backslash and the control characters a key's one line cannot
# hold are escaped. Readers undo this before anything else.
function(dovenrik_desktop_string text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program as the one argument of an Exec key. A path holding a reserved character (a space, a
# quote, a dollar sign, ...) is quoted, with the four characters a quoted argument keeps special
# escaped; a percent sign is doubled wherever it is, or it would read as a field code. The string
# escape comes last, so a backslash in the path ends up as four.
function(dovenrik_desktop_exec_argument path out)
    set(argument "${path}")
    if(argument MATCHES "[ \t\n\"'\\<>~|&;$*?#()`]")
        string(REPLACE "\\" "\\\\" argument "${argument}")
        string(REPLACE "\"" "\\\"" argument "${argument}")
        string(REPLACE "`" "\\`" argument "${argument}")
        string(REPLACE "$" "\\$" argument "${argument}")
        set(argument "\"${argument}\"")
    endif()
    string(REPLACE "%" "%%" argument "${argument}")
    dovenrik_desktop_string("${argument}" argument)
    set(${out} "${argument}" PARENT_SCOPE)
endfunction()
