// Forwards to Probe, so linking ProbeModule also requires Probe's definition.
int Probe();
int ProbeModule() {
    return Probe();
}
