# Warnings and sanitizers shared by every target of the project.
option(QDL_WERROR "Treat compiler warnings as errors" OFF)
add_library(qdl_options INTERFACE)
target_compile_options(qdl_options INTERFACE -Wall -Wextra -Wshadow)
if(QDL_WERROR)
  target_compile_options(qdl_options INTERFACE -Werror)
endif()
target_compile_definitions(qdl_options INTERFACE QT_NO_KEYWORDS)

if(QDL_SANITIZE)
  target_compile_options(qdl_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qdl_options INTERFACE -fsanitize=address,undefined)
endif()

if(QDL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with the 'fuzz' preset")
  endif()
  # Instrument the libraries for coverage; only the fuzz executables link the libFuzzer driver.
  target_compile_options(qdl_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(qdl_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds a library for one folder of src/: sources are the arguments after the name.
function(qdl_add_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC qdl_options)
  target_precompile_headers(${name} REUSE_FROM qdl_pch)
endfunction()

# Runs Qt's meta-object compiler for a target whose classes declare Q_OBJECT.
function(qdl_use_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# Headers nearly every source of the project includes, compiled once for all the libraries.
add_library(qdl_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/PchAnchor.cpp)
target_link_libraries(qdl_pch PUBLIC qdl_options Qt6::Core)
target_precompile_headers(qdl_pch PRIVATE <QString> <QStringList> <QByteArray> <QDate> <QVariant>
                          <functional> <memory> <optional> <vector>)
