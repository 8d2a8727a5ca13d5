# The addresses of the maker's social-network pages and the store's host,
# opened and shared by the GlobalVar wrappers. A release build passes its own
# with -D; the code sees them only through generated/PlatformPages.h.
set(LK_PAGE_FACEBOOK "https://www.facebook.com/taviolab" CACHE STRING "The maker's Facebook page")
set(LK_PAGE_INSTAGRAM "https://www.instagram.com/taviolab" CACHE STRING "The maker's Instagram page")
set(LK_PAGE_TWITTER "https://twitter.com/taviolab" CACHE STRING "The maker's Twitter page")
set(LK_PAGE_GOOGLE_PLUS "https://plus.google.com/+taviolab" CACHE STRING "The maker's Google+ page")
set(LK_STORE_HOST "play.google.com" CACHE STRING "Host of the store's app-details pages")
configure_file(${CMAKE_CURRENT_LIST_DIR}/PlatformPages.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/PlatformPages.h @ONLY)
target_include_directories(sys_bridge PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
