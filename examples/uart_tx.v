// UART transmitter: 8 data bits, no parity, one stop bit.
`timescale 1ns / 1ps
`define IDLE  2'd0
`define START 2'd1
`define DATA  2'd2
`define STOP  2'd3

module uart_tx #(
  parameter CLOCK_HZ = 50_000_000,
  parameter BAUD     = 115200
) (
  input  wire       clk,
  input  wire       reset,
  input  wire       send,      /* pulse: latch data and start */
  input  wire [7:0] data,
  output reg        tx,
  output wire       busy
);

  localparam DIVIDER = CLOCK_HZ / BAUD;

  reg [1:0]  state;
  reg [15:0] ticks;
  reg [2:0]  bit_index;
  reg [7:0]  shift;

  assign busy = (state != `IDLE);

  always @(posedge clk or posedge reset) begin
    if (reset) begin
      state <= `IDLE;
      tx    <= 1'b1;
      ticks <= 16'h0000;
    end else begin
      case (state)
        `IDLE: if (send) begin
          shift <= data;
          state <= `START;
          ticks <= 0;
        end
        `START: begin
          tx <= 1'b0;
          if (ticks == DIVIDER - 1) begin
            ticks     <= 0;
            bit_index <= 3'd0;
            state     <= `DATA;
          end else
            ticks <= ticks + 1;
        end
        `DATA: begin
          tx <= shift[bit_index];
          if (ticks == DIVIDER - 1) begin
            ticks <= 0;
            if (bit_index == 3'd7)
              state <= `STOP;
            bit_index <= bit_index + 1;
          end else
            ticks <= ticks + 1;
        end
        default: begin
          tx <= 1'b1;
          if (ticks == DIVIDER - 1)
            state <= `IDLE;
          ticks <= ticks + 1;
        end
      endcase
    end
  end

  initial $display("uart_tx: divider %0d", DIVIDER);

endmodule
