# Copies the sample data files beside the program unless files of those names are there already.
foreach(name 1.txt 2.txt)
  if(EXISTS "${SRC}/${name}" AND NOT EXISTS "${DST}/${name}")
    file(COPY "${SRC}/${name}" DESTINATION "${DST}")
  endif()
endforeach()
