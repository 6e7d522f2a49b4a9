# cmake -P WritePictureManifest.cmake LIST_FILE MANIFEST
# One line a picture: its name, the size of its viewBox, and its data-slice border (0 without one).

file(READ ${CMAKE_ARGV3} drawings)
string(STRIP "${drawings}" drawings)

set(manifest "")
foreach(svg ${drawings})
  cmake_path(GET svg STEM name)
  file(READ ${svg} head LIMIT 1000)
  if(NOT head MATCHES "viewBox=\"0 0 ([0-9]+) ([0-9]+)\"")
    message(FATAL_ERROR "${svg} does not begin with a viewBox of the form \"0 0 WIDTH HEIGHT\"")
  endif()
  set(size "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  set(slice 0)
  if(head MATCHES "data-slice=\"([0-9]+)\"")
    set(slice ${CMAKE_MATCH_1})
  endif()
  string(APPEND manifest "${name} ${size} ${slice}\n")
endforeach()
file(WRITE ${CMAKE_ARGV4} "${manifest}")
