# Bakes assets/ into <build>/assets, each file by a rule of its own so that only what changed is redone:
#   art/<name>.png, art/half/<name>.png   every SVG at 1.5x and at half of that
#   pictures.txt                          their sizes, for layout and touch
#   Audio/<name>.ogg, font.ttf

set(OVLET_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${OVLET_ASSETS}/art/half ${OVLET_ASSETS}/Audio)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(OVLET_FONT NanumSquareRoundB.ttf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/nanum nanum TTF)

set(baked)
function(ovlet_bake output source)
  add_custom_command(OUTPUT ${OVLET_ASSETS}/${output} COMMAND ${ARGN} ${OVLET_ASSETS}/${output}
    DEPENDS ${source} COMMENT "Baking ${output}" VERBATIM)
  set(baked ${baked} ${OVLET_ASSETS}/${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS assets/art/*.svg)
foreach(svg ${drawings})
  cmake_path(GET svg STEM name)
  ovlet_bake(art/${name}.png ${svg} ${RSVG_CONVERT} --zoom 1.5 ${svg} --output)
  # A small window decodes a quarter of the pixels, which keeps its screen changes quick.
  ovlet_bake(art/half/${name}.png ${svg} ${RSVG_CONVERT} --zoom 0.75 ${svg} --output)
endforeach()

# Rewritten only when a picture comes or goes, so that removing one redoes the manifest too.
set(drawing_list ${PROJECT_BINARY_DIR}/drawings.txt)
file(CONFIGURE OUTPUT ${drawing_list} CONTENT "${drawings}" @ONLY)
set(manifest_script ${CMAKE_CURRENT_LIST_DIR}/WritePictureManifest.cmake)
ovlet_bake(pictures.txt "${drawings};${drawing_list};${manifest_script}"
  ${CMAKE_COMMAND} -P ${manifest_script} ${drawing_list})

file(GLOB_RECURSE clips CONFIGURE_DEPENDS assets/audio/*.ogg)
foreach(ogg ${clips})
  cmake_path(GET ogg FILENAME name)
  ovlet_bake(Audio/${name} ${ogg} ${CMAKE_COMMAND} -E copy ${ogg})
endforeach()

ovlet_bake(font.ttf ${OVLET_FONT} ${CMAKE_COMMAND} -E copy ${OVLET_FONT})

add_custom_target(ovlet_assets ALL DEPENDS ${baked})
