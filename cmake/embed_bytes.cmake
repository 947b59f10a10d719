# Writes the bytes of INPUT to OUTPUT as the lines of a C string literal,
# each byte a hex escape: data that the program holds without reading a file
# at run time.
#   cmake -DINPUT=data.bin -DOUTPUT=data.inc -P embed_bytes.cmake
file(READ "${INPUT}" hex HEX)
# 48 bytes a line, then each byte as \xNN: a hex escape ends at the next
# backslash, so none runs on into the next byte.
string(REPEAT "[0-9a-f]" 96 line)
string(REGEX REPLACE "(${line})" "\\1\n" lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${lines}")
string(REGEX REPLACE "([^\n]+)" "\"\\1\"" quoted "${escaped}")
if(quoted STREQUAL "")
    set(quoted "\"\"")
endif()
file(WRITE "${OUTPUT}" "${quoted}\n")
