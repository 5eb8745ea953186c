// While a ModesHold stands, the calling thread reads and writes files as their modes allow,
// root too: the capabilities that pass over the modes leave its effective set.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ModesHold {
public:
    ModesHold() {
        if (::syscall(SYS_capget, &header_, data_) != 0) return;
        __user_cap_data_struct lowered[2] = {data_[0], data_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ModesHold() {
        if (lowered_) ::syscall(SYS_capset, &header_, data_);
    }
    ModesHold(const ModesHold&) = delete;
    ModesHold& operator=(const ModesHold&) = delete;
    bool Holds() const { return geteuid() != 0 || lowered_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data_[2]{};
    bool lowered_ = false;
};
