# The game looks for its data in ../share/ombrevale, from wherever its program is.
set(data_dir share/ombrevale)

install(TARGETS ombrevale DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${data_dir} PATTERN pictures EXCLUDE PATTERN sounds EXCLUDE)
# The tools' notes of what is up to date are the build's own.
install(DIRECTORY "${generated_dir}" DESTINATION ${data_dir} PATTERN .stamps.json EXCLUDE)
install(FILES cmake/ombrevale.desktop DESTINATION share/applications)
# Where desktops look for an application's icon by its name; the picture is 256 pixels square.
install(FILES "${generated_dir}/pictures/Icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME ombrevale.png)
foreach(package fonts-nanum fonts-sil-andika fonts-vollkorn)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/ombrevale RENAME ${package}.licence OPTIONAL)
endforeach()
