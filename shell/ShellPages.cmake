# The maker's more-apps page (shown in the web view, always over https) and
# the first word of the close marker that the page and the application share
# (the marker is the word followed by ":exit"). The default host lies under
# the reserved .invalid domain, so a build not given a real one shows nobody's
# page. A release build passes its own with -D; the code sees them only
# through generated/ShellPages.h.
set(LK_MORE_APPS_HOST "apps.lumakisa.invalid" CACHE STRING
    "Host (and optional port) of the maker's more-apps page, reached over https")
set(LK_MORE_APPS_CLOSE_WORD "lumakisa" CACHE STRING
    "First word of the more-apps page's close marker (letters and digits)")

if(NOT LK_MORE_APPS_HOST MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
  message(FATAL_ERROR "LK_MORE_APPS_HOST must be a host name with an optional port, no scheme or path")
endif()
if(NOT LK_MORE_APPS_CLOSE_WORD MATCHES "^[A-Za-z0-9]+$")
  message(FATAL_ERROR "LK_MORE_APPS_CLOSE_WORD must be one word of letters and digits")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/ShellPages.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/ShellPages.h @ONLY)
