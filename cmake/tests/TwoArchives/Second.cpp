// Defines both functions that Probe calls, giving 2 + 3 = 5.
int Shared() {
    return 2;
}
int OnlyInSecond() {
    return 3;
}
