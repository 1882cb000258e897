# Writes a manual page whose synopsis is a program's usage text as it prints it, line for line:
# cmake -DPROGRAM=path -DNAME=fbtool -DABOUT=text -DOUT=page.1 [-DSECTIONS=more.man]
#       -P UsageManPage.cmake
# SECTIONS holds further sections, written in roff, put before SEE ALSO.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed")
endif()
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^[^ ]+ " "" version "${version}")
string(REPLACE "\\" "\\e" usage "${usage}")
# A line that starts with a dot or an apostrophe would be read as a request.
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
string(REGEX REPLACE "^usage:\n" "" usage "${usage}")
string(TOUPPER ${NAME} title)
set(sections "")
if(SECTIONS)
    file(READ ${SECTIONS} sections)
endif()
file(WRITE ${OUT} ".TH ${title} 1 \"\" \"${NAME} ${version}\" \"User Commands\"
.SH NAME
${NAME} \\- ${ABOUT}
.SH SYNOPSIS
.nf
${usage}.fi
${sections}.SH SEE ALSO
.BR fareboard (1)
")
