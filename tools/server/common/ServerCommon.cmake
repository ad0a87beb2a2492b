# Code shared by the reference backend and the demo panel: option parsing, HTTP helpers, a JSON
# writer. Included from each server's CMakeLists.txt; the first one defines the library.
if(NOT TARGET nv_server_common)
  find_package(Threads REQUIRED)
  file(GLOB NV_SERVER_COMMON_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
  add_library(nv_server_common STATIC ${NV_SERVER_COMMON_SOURCES})
  norvane_target_defaults(nv_server_common)
  target_include_directories(nv_server_common PUBLIC ${PROJECT_SOURCE_DIR}/tools ${HTTPLIB_INCLUDE_DIR})
  # Debian's cpp-httplib is a compiled library: its header must see the library's own defines
  # (TLS, zlib, brotli support change struct layouts), which pkg-config carries.
  pkg_check_modules(NV_SERVER_HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
  target_link_libraries(nv_server_common PUBLIC Qt6::Core Threads::Threads PkgConfig::NV_SERVER_HTTPLIB)
endif()
