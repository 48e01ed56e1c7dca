// Defines OnlyInSecond alone, without the Shared that accompanies it in Second.cpp.
int OnlyInSecond() {
    return 3;
}
