#ifndef SORVELT_TTY_PIPE_ENDS_H
#define SORVELT_TTY_PIPE_ENDS_H

// The two ends of one pipe, each closed once: by hand when its side is done
// with it, or when the owner goes. An end handed over is no longer the
// owner's to close.
class PipeEnds {
  public:
    PipeEnds() = default;
    ~PipeEnds();
    PipeEnds(const PipeEnds&) = delete;
    PipeEnds& operator=(const PipeEnds&) = delete;

    // Both ends close on exec; false, said on standard error, when the pipe
    // cannot be made.
    bool Open();

    // -1 for an end not open.
    int read() const { return ends_[0]; }
    int write() const { return ends_[1]; }
    void CloseRead() { Close(0); }
    void CloseWrite() { Close(1); }
    int HandOverRead() { return HandOver(0); }
    int HandOverWrite() { return HandOver(1); }

  private:
    void Close(int end);
    int HandOver(int end);

    int ends_[2] = {-1, -1};
};

#endif
