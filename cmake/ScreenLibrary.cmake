# lk_screen_library(<target>): a static library of every .cpp in the calling
# folder. Screens reach each other (pages lead to the menu, the menu to the
# pages and games, the games back), so the screen libraries name the others
# for their headers only; the shared library links every system library
# whole, and executables link them as one group (lk_system below).
function(lk_screen_library target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
  foreach(dep sys_services sys_bridge)
    if(TARGET ${dep})
      target_include_directories(${target} PUBLIC $<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>)
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC rapidjson engine_base engine_scene engine_render engine_audio engine_app
                        engine_jni engine_skeleton)
  foreach(dep engine_net engine_ui)
    if(TARGET ${dep})
      target_link_libraries(${target} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()
