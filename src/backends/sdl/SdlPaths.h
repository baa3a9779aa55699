#pragma once

// The folder of the generated pictures, sounds and music. The build may name
// another; by default they sit under the data folder.
#ifndef LUMORA_GENERATED_DIR
#define LUMORA_GENERATED_DIR LUMORA_DATA_DIR "/generated"
#endif
