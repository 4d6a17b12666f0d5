# Writes FILE's SHA-256 beside it in FILE.sha256, as sha256sum writes it,
# for the program to know the file whole before it opens it.
#
#   cmake -DFILE=path -P checksum.cmake
file(SHA256 "${FILE}" sum)
get_filename_component(name "${FILE}" NAME)
file(WRITE "${FILE}.sha256" "${sum}  ${name}\n")
