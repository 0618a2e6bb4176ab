# The programs look for their data in ../share/tempotide, so the build tree is laid out like an installed one.
set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/tempotide)
set(GENERATED_ASSETS_DIR ${SHARE_DIR}/generated)

file(MAKE_DIRECTORY ${GENERATED_ASSETS_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${SHARE_DIR}/assets SYMBOLIC)

# Each asset builder under tools/ adds its own target to this one.
add_custom_target(generated_assets ALL)
