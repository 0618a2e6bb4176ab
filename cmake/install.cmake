install(TARGETS tempotide DESTINATION bin)

# The scores are only the source of the generated songs.
install(DIRECTORY assets DESTINATION share/tempotide PATTERN songs EXCLUDE PATTERN sound_effects.yaml EXCLUDE)
install(DIRECTORY ${GENERATED_ASSETS_DIR} ${SHARE_DIR}/content DESTINATION share/tempotide)

install(FILES cmake/tempotide.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tempotide.svg)
install(FILES docs/licences.md DESTINATION share/doc/tempotide)
