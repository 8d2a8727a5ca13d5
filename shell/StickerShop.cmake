# The sticker shop's page of the sticker set, opened from the settings panel
# (a build setting; a release build passes its own with -D). Only http and
# https addresses are opened.
set(LK_STICKER_SHOP_URL "https://stickers.lumakisa.invalid/nilo" CACHE STRING "The sticker set's page in the sticker shop")
if(NOT LK_STICKER_SHOP_URL MATCHES "^https?://[^ \"\\\\]+$")
  message(FATAL_ERROR "LK_STICKER_SHOP_URL must be an http or https address")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/StickerShop.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/StickerShop.h @ONLY)
