# Rewrites a code page 932 source file so that a compiler reading UTF-8 sees
# only ASCII: every double-byte character becomes two octal escapes. (Its
# second byte may be a backslash or a quote, so it cannot stay as it is.)
#   cmake -DINPUT=converted -DOUTPUT=escaped -P escape_cp932.cmake

# Appends one byte to `out` as a three-digit octal escape.
macro(append_octal byte_value)
    math(EXPR d2 "${byte_value} / 64")
    math(EXPR d1 "(${byte_value} / 8) % 8")
    math(EXPR d0 "${byte_value} % 8")
    string(APPEND out "\\${d2}${d1}${d0}")
endmacro()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" length)
set(out "")
set(i 0)
while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR value "0x${byte}")
    math(EXPR i "${i} + 2")
    # Lead bytes of code page 932; single bytes above 0x7F (half-width
    # katakana) are escaped alone.
    if((value GREATER_EQUAL 0x81 AND value LESS_EQUAL 0x9F) OR
       (value GREATER_EQUAL 0xE0 AND value LESS_EQUAL 0xFC))
        string(SUBSTRING "${hex}" ${i} 2 trail)
        math(EXPR i "${i} + 2")
        math(EXPR trail "0x${trail}")
        append_octal(${value})
        append_octal(${trail})
    elseif(value GREATER 0x7F)
        append_octal(${value})
    else()
        string(ASCII ${value} char)
        string(APPEND out "${char}")
    endif()
endwhile()
file(WRITE "${OUTPUT}" "${out}")
