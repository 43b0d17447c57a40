// SDL_mixer does not free the stream of a music file that it fails to load.
extern "C" const char* __lsan_default_suppressions() { return "leak:SDL_AllocRW\n"; }
