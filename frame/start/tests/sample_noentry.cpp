// A library in place of a body that has no body's entry.
extern "C" int startbody_sample_other() {
    return 0;
}
