# The layer check on programs in folders of one parent folder, with what they
# share in a folder beside them that is the floor below.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake)
sorvelt_check_layers(${CMAKE_CURRENT_LIST_DIR} tools/common "tools/one|tools/two")
