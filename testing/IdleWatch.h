#pragma once
#include <map>
#include <string>

class QWidget;

// What a window does while nobody uses it: the paints of its widgets and the processor time of
// the process, over a stretch of the event loop.
class IdleWatch {
public:
    // Counts the paints of root and everything inside it from now on.
    explicit IdleWatch(QWidget* root);
    ~IdleWatch();
    IdleWatch(const IdleWatch&) = delete;
    IdleWatch& operator=(const IdleWatch&) = delete;

    // Runs the event loop for ms milliseconds; the processor time it took is CpuSeconds().
    void Run(int ms);
    int Paints() const { return m_paints; }
    double CpuSeconds() const { return m_cpuSeconds; }
    // The paints by window class (the layer's class of the nearest window, then Qt's), for a failure message.
    std::string Report() const;

private:
    struct Filter;
    Filter* m_filter;
    int m_paints = 0;
    double m_cpuSeconds = 0;
    std::map<std::string, int> m_byClass;
};
