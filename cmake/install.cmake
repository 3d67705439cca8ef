# The game looks for its data in ../share/ombrevale, from wherever its program is.
set(data_dir share/ombrevale)

install(TARGETS ombrevale DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${data_dir} PATTERN pictures EXCLUDE PATTERN sounds EXCLUDE)
install(DIRECTORY "${generated_dir}" DESTINATION ${data_dir})
install(FILES cmake/ombrevale.desktop DESTINATION share/applications)
install(FILES "${generated_dir}/pictures/Icon.png" DESTINATION share/pixmaps RENAME ombrevale.png)
foreach(package fonts-nanum fonts-sil-andika fonts-vollkorn)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/ombrevale RENAME ${package}.licence OPTIONAL)
endforeach()
