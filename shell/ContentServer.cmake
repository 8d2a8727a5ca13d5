# The content server that receives the start reports, and the application's
# API key there. The defaults name a host under the reserved .invalid domain
# and a key of no account, so a build not given real values reaches nobody.
# A release build passes its own with -D; the code sees them only through
# generated/ContentServer.h, and never logs them.
set(LK_CONTENT_SERVER "https://content.lumakisa.invalid" CACHE STRING
    "Base address of the content server (https only, no query)")
set(LK_API_KEY "d2ea16148a24d4fc3577da1dbe33a588" CACHE STRING
    "API key at the content server: 32 lower-case hexadecimal digits")

if(NOT LK_CONTENT_SERVER MATCHES "^https://[A-Za-z0-9._~-]+(:[0-9]+)?(/[A-Za-z0-9._~/-]*)?$")
  message(FATAL_ERROR "LK_CONTENT_SERVER must be an https:// address: a host, an optional port and path, no query")
endif()
string(LENGTH "${LK_API_KEY}" _lk_len)
if(NOT _lk_len EQUAL 32 OR NOT LK_API_KEY MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "LK_API_KEY must be 32 lower-case hexadecimal digits")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/ContentServer.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/ContentServer.h @ONLY)
