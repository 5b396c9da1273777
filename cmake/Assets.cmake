# The script knows what has changed, so the target always runs it.
add_custom_target(kelvara_assets ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-assets ${PROJECT_BINARY_DIR}/assets
    COMMENT "Building the assets"
    VERBATIM)

install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara)
