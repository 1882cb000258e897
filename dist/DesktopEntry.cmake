# Run at install time: writes the menu entry with the absolute path of the installed program, so
# that it starts wherever the installation went (a prefix outside the menu's PATH too).
#   FB_TEMPLATE: the entry with {FB_PROGRAM}; FB_OUT: where to write it before it is installed
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(program "${CMAKE_INSTALL_BINDIR}/fareboard")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/fareboard")
endif()
file(READ "${FB_TEMPLATE}" entry)
# Exec takes a quoted argument where the path holds what the menu would split or expand.
set(exec "${program}")
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "TryExec={FB_PROGRAM}" "TryExec=${program}" entry "${entry}")
string(REPLACE "Exec={FB_PROGRAM}" "Exec=${exec}" entry "${entry}")
file(WRITE "${FB_OUT}" "${entry}")
