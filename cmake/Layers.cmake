# The libraries' folders in the order they are declared: a folder may include only headers of its
# own library and of the libraries declared before it. The `layers.includes` test holds every
# folder to that, so an include that runs upward (engine -> game, game -> content) fails the tests.

function(tidewild_layer name dirs)
    string(REPLACE ";" "|" joined "${dirs}")
    set_property(GLOBAL APPEND PROPERTY TIDEWILD_LAYERS "${name}=${joined}")
endfunction()

# Writes the order down for the check and registers it as a test.
function(tidewild_layer_check)
    get_property(layers GLOBAL PROPERTY TIDEWILD_LAYERS)
    string(REPLACE ";" "\n" text "${layers}")
    file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}\n")
    add_test(NAME layers.includes
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DLAYERS=${CMAKE_BINARY_DIR}/layers.txt -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()
