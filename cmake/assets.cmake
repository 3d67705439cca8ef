# Pictures, sounds and fonts are made into generated/. The tools know themselves what is up to date.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(generated_dir "${PROJECT_BINARY_DIR}/generated")

add_custom_target(ombrevale_assets ALL)
foreach(kind pictures sounds)
    add_custom_target(ombrevale_${kind}
        COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/render_${kind}.py"
                "${PROJECT_SOURCE_DIR}/assets/${kind}" "${generated_dir}/${kind}"
        COMMENT "Rendering ${kind}")
    add_dependencies(ombrevale_assets ombrevale_${kind})
endforeach()

function(copy_font name file)
    find_file(font_${name} ${file} REQUIRED PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype
              PATH_SUFFIXES andika nanum vollkorn)
    configure_file("${font_${name}}" "${generated_dir}/fonts/${name}.ttf" COPYONLY)
endfunction()

copy_font(body Andika-Regular.ttf)
copy_font(bold Andika-Bold.ttf)
copy_font(title Vollkorn-Bold.ttf)
copy_font(hangul NanumSquareRoundR.ttf)
copy_font(hangul_bold NanumSquareRoundB.ttf)
