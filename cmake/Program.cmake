# The game's program. It looks for its assets relative to its own file, so an installed tree can be moved.
include(GNUInstallDirs)

set(installed_assets ${CMAKE_INSTALL_FULL_DATADIR}/zumbar)
cmake_path(RELATIVE_PATH installed_assets BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

add_executable(zumbar main.cpp)
target_link_libraries(zumbar PRIVATE zumbar_game CLI11::CLI11)
target_compile_definitions(zumbar PRIVATE ZUMBAR_INSTALLED_ASSETS="${installed_assets}")

install(TARGETS zumbar)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zumbar)
