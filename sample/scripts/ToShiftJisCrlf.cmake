# cmake -DIN=utf8.txt -DOUT=cp932.txt -P ToShiftJisCrlf.cmake
# A UTF-8 text file to code page 932 with CR LF line ends; fails on a character that code page
# 932 cannot hold, and leaves no output file then.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
set(crlf ${OUT}.utf8)
file(WRITE ${crlf} "${text}")
execute_process(COMMAND iconv -f UTF-8 -t CP932 ${crlf} OUTPUT_FILE ${OUT}.part
                RESULT_VARIABLE rc)
file(REMOVE ${crlf})
if(NOT rc EQUAL 0)
    file(REMOVE ${OUT}.part)
    message(FATAL_ERROR "${IN}: cannot be converted to Shift-JIS")
endif()
file(RENAME ${OUT}.part ${OUT})
