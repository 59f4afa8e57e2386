# The game library: the GUI framework, the shell, the grid, the battle and the screens build one
# library, because the shell names records and screens of the later folders. The program's own
# entry point and command line stay outside it.
file(GLOB_RECURSE tankmerge_game_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/gui/*.cpp ${PROJECT_SOURCE_DIR}/app/*.cpp
     ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.cpp)
list(FILTER tankmerge_game_sources EXCLUDE REGEX "/app/(main|CommandLine)\\.cpp$")
set(tankmerge_game_engine_libs)
foreach(module core rx async assets pool render input physics ui audio tween spline camera anim particles services)
  if(TARGET engine_${module})
    list(APPEND tankmerge_game_engine_libs engine_${module})
  endif()
endforeach()
if(tankmerge_game_sources)
  add_library(tankmerge_game ${tankmerge_game_sources})
  target_link_libraries(tankmerge_game PUBLIC tankmerge_framework ${tankmerge_game_engine_libs})
else()
  add_library(tankmerge_game INTERFACE)
  target_link_libraries(tankmerge_game INTERFACE tankmerge_framework ${tankmerge_game_engine_libs})
endif()
