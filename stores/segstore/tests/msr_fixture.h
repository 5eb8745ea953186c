/*
 * Gives the record tests a base fixture that lists the handles they open and closes them
 * afterwards. Handles enter the list through create or keep and leave it through forget, and
 * TearDown then demands an empty record table. The static helpers turn segments and images into
 * strings, so that tests can compare contents by value.
 */
#pragma once

#include "stores/segstore/segstore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Records made by a test, released when it ends.
class MsrTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (int32_t h : handles_)
            msr_ReleaseMsr(h);
        EXPECT_EQ(msr_MsrCount(), 0) << "records left open";
    }
    int32_t create(const char* type = "TEST", int32_t pw = 0, int16_t segs = 2) {
        int32_t h = -1;
        EXPECT_EQ(msr_CreateMsr(type, pw, 0, segs, &h), 0);
        return keep(h);
    }
    // A handle obtained by a load or an adoption must pass through here, or the count in TearDown
    // fails; 0 means no record and is ignored.
    int32_t keep(int32_t h) {
        if (h) handles_.push_back(h);
        return h;
    }
    void forget(int32_t h) { std::erase(handles_, h); }

    static std::string read_all(int32_t h, int32_t pw = 0) {
        SegInfo info{};
        EXPECT_EQ(msr_VBGetSegInfo(h, pw, 1, &info), 0);
        std::string out(size_t(info.DataLength), '\0');
        if (info.DataLength) {
            EXPECT_EQ(msr_ReadData(h, pw, 1, 0, info.DataLength, out.data(), 0), 0);
        }
        return out;
    }
    static std::string read_seg0(int32_t h) {
        SegInfo info{};
        EXPECT_EQ(msr_VBGetSegInfo(h, 0, 0, &info), 0);
        std::string out(size_t(info.DataLength), '\0');
        if (info.DataLength) {
            EXPECT_EQ(msr_ReadData(h, 0, 0, 0, info.DataLength, out.data(), 0), 0);
        }
        return out;
    }
    static SegInfo seg_info(int32_t h, int32_t seg) {
        SegInfo info{};
        EXPECT_EQ(msr_VBGetSegInfo(h, 0, seg, &info), 0);
        return info;
    }
    // The record's image as bytes.
    static std::string image(int32_t h, int32_t pw = 0) {
        const void* p = nullptr;
        int32_t size = 0;
        EXPECT_EQ(msr_MsrPtrAndSize(h, pw, &p, &size), 0);
        // The bytes are copied out, so the string stays usable after the record changes or closes.
        return std::string(static_cast<const char*>(p), size_t(size));
    }
    // A memory variable holding the bytes.
    static msr_memvar memvar(const std::string& bytes) {
        // The caller owns the block until a record adopts it.
        msr_memvar v = vmuAllocMemVar(int32_t(bytes.size()), 0);
        if (!bytes.empty()) std::memcpy(vmuMemVarPtr(v), bytes.data(), bytes.size());
        return v;
    }

private:
    std::vector<int32_t> handles_;
};
