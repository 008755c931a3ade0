#pragma once

// The whole public interface of the command system library.
