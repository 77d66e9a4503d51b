# Read by ctest before it runs a test: names the server tests that will be skipped and why, since
# ctest shows a skipped test's reason only in its log.
foreach(server IN ITEMS POSTGRES MARIADB)
  if("$ENV{QDL_TEST_${server}}" STREQUAL "")
    message("Server tests skipped: QDL_TEST_${server} is not set: "
            "start the servers with scripts/quendel-dev test")
  endif()
endforeach()
